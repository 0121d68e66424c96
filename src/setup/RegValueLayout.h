#pragma once

// How each kind of registry value lies in bytes, both ways. Reading never
// goes past the stored length, whether or not the data ends as it should.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "setup/RegData.h"
#include "setup/RegistryCodes.h"

namespace tagclean::setup {

// The bytes that store `value` as `kind`, converted where the kind asks for
// another sort: for REG_SZ, REG_EXPAND_SZ and each text of REG_MULTI_SZ a
// number gives its decimal digits and the empty value the empty text; for
// REG_DWORD a text of decimal digits gives its number; for REG_BINARY a text
// gives its bytes and the empty value none; REG_MULTI_SZ takes one text as a
// list of one. Nothing for a kind the store does not write or a value that
// cannot be converted (a list or a byte string as a text or a number, a
// number as bytes, a text that is no 32-bit number as REG_DWORD).
std::optional<RegBytes> StoredBytes(RegKind kind, const RegData& value);

// The text before the first zero byte, or all of `data` when it holds none.
std::string TextOf(std::span<const std::uint8_t> data);

// A REG_MULTI_SZ value: its closing zeros (up to two) taken off, a single
// text when no zero is left in it, else the texts between the zeros.
RegData TextsOf(std::span<const std::uint8_t> data);

// A REG_DWORD value: the little-endian 32-bit number of exactly 4 bytes.
std::int32_t NumberOf(std::span<const std::uint8_t, 4> data);

}  // namespace tagclean::setup
