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

// The bytes that store `value` as `kind`; nothing for a kind the store does
// not write or a value of the wrong sort for it.
std::optional<RegBytes> StoredBytes(RegKind kind, const RegData& value);

// The text before the first zero byte, or all of `data` when it holds none.
std::string TextOf(std::span<const std::uint8_t> data);

// A REG_MULTI_SZ value: its closing zeros (up to two) taken off, a single
// text when no zero is left in it, else the texts between the zeros.
RegData TextsOf(std::span<const std::uint8_t> data);

// A REG_DWORD value: the little-endian 32-bit number of exactly 4 bytes.
std::int32_t NumberOf(std::span<const std::uint8_t, 4> data);

}  // namespace tagclean::setup
