/*
 * Lays a shell over a real file system that makes one chosen call fail. Each overridden method
 * first asks Inject, which logs and numbers the call, and, closing a file aside, reaches the real
 * one only when no failure is injected. Opened files and volumes come back wrapped, with a
 * reference to the file system that opened them, so their calls share its one count and it must
 * outlive them. A further call that can fail needs the same kind of override, or it goes
 * uncounted.
 */
#include "support/FaultyFileSystem.h"

namespace tagclean::testing {
namespace {

class FaultyInput final : public InputFile {
  public:
    FaultyInput(std::unique_ptr<InputFile> real, FaultyFileSystem& faults)
        : real_(std::move(real)), faults_(faults) {}
    bool Read(char* buffer, std::size_t capacity, std::size_t& count, SystemError& error) override {
        // Set before the fault is tried, so that an injected failure reports nothing read.
        count = 0;
        // Inject has to stand first: it must run for each call to keep the numbers right, and its
        // failure must stop the real read, so that the position in the file does not move.
        return !faults_.Inject("Read", error) && real_->Read(buffer, capacity, count, error);
    }
    bool Size(std::uint64_t& size, SystemError& error) override {
        return !faults_.Inject("Size", error) && real_->Size(size, error);
    }

  private:
    std::unique_ptr<InputFile> real_;
    FaultyFileSystem& faults_;
};

class FaultyOutput final : public OutputFile {
  public:
    FaultyOutput(std::unique_ptr<OutputFile> real, FaultyFileSystem& faults)
        : real_(std::move(real)), faults_(faults) {}
    bool Write(const char* data, std::size_t size, SystemError& error) override {
        // An injected failure writes none of the data; a write that stops halfway is not played
        // out here.
        return !faults_.Inject("Write", error) && real_->Write(data, size, error);
    }
    bool Flush(SystemError& error) override {
        return !faults_.Inject("Flush", error) && real_->Flush(error);
    }
    bool StartWriteOut(SystemError& error) override {
        return !faults_.Inject("StartWriteOut", error) && real_->StartWriteOut(error);
    }
    bool Close(SystemError& error) override {
        // A failed close has still closed the file, as close(2) has.
        const bool injected = faults_.Inject("Close", error);
        // The real result gets a variable of its own, because closing after an injected failure
        // could otherwise overwrite the injected error.
        SystemError realError;
        const bool closed = real_->Close(realError);
        if (injected) return false;
        // Copied after a successful close too, so `error` is overwritten whenever nothing was
        // injected.
        error = realError;
        return closed;
    }

  private:
    std::unique_ptr<OutputFile> real_;
    FaultyFileSystem& faults_;
};

class FaultyVolume final : public Volume {
  public:
    FaultyVolume(std::unique_ptr<Volume> real, FaultyFileSystem& faults)
        : real_(std::move(real)), faults_(faults) {}
    bool Flush(SystemError& error) override {
        // Logged under a name of its own, so that the log tells a volume's flush from a file's.
        return !faults_.Inject("FlushVolume", error) && real_->Flush(error);
    }

  private:
    std::unique_ptr<Volume> real_;
    FaultyFileSystem& faults_;
};

// What FaultyFileSystem does where it injects nothing.
using Real = ForwardingFileSystem;

}  // namespace

bool FaultyFileSystem::Inject(const char* call, SystemError& error) {
    // Keeps log and count in step, so that entry n - 1 of the log names call n. The lock ends with
    // this function, so the real calls of several threads can still overlap.
    const std::lock_guard lock(mutex_);
    log_.emplace_back(call);
    // Counting up before comparing gives the first call the number 1, which is why a `failAt` of 0
    // matches none. With 3, calls 1 and 2 go through, 3 fails and 4 goes through again, so what a
    // caller does after the one failure reaches the real disk.
    if (++calls_ != failAt_) return false;
    error = {kInjectedCode, std::string("Injected failure of ") + call};
    return true;
}

std::unique_ptr<InputFile> FaultyFileSystem::OpenForReading(const std::string& path,
                                                            SystemError& error) {
    if (Inject("OpenForReading", error)) return nullptr;
    // The qualified name calls the base class directly; a plain OpenForReading would come back to
    // this override without end.
    auto real = Real::OpenForReading(path, error);
    // When the real open fails, its own error stands and null is returned. When it succeeds, the
    // wrapper goes on counting: with a `failAt` of 2, opening is call 1 and a Size asked next is
    // call 2, which fails.
    return real ? std::make_unique<FaultyInput>(std::move(real), *this) : nullptr;
}

std::unique_ptr<OutputFile> FaultyFileSystem::CreateNew(const std::string& path,
                                                        const std::string& like,
                                                        SystemError& error) {
    // Fails before anything is made, so no new file is left on the disk.
    if (Inject("CreateNew", error)) return nullptr;
    auto real = Real::CreateNew(path, like, error);
    return real ? std::make_unique<FaultyOutput>(std::move(real), *this) : nullptr;
}

std::unique_ptr<OutputFile> FaultyFileSystem::OpenForAppend(const std::string& path,
                                                            SystemError& error) {
    if (Inject("OpenForAppend", error)) return nullptr;
    auto real = Real::OpenForAppend(path, error);
    return real ? std::make_unique<FaultyOutput>(std::move(real), *this) : nullptr;
}

bool FaultyFileSystem::CreateFolder(const std::string& path, SystemError& error) {
    return !Inject("CreateFolder", error) && Real::CreateFolder(path, error);
}

bool FaultyFileSystem::Delete(const std::string& path, SystemError& error) {
    return !Inject("Delete", error) && Real::Delete(path, error);
}

bool FaultyFileSystem::HardLink(const std::string& existing, const std::string& link,
                                WhenDurable durable, SystemError& error) {
    return !Inject("HardLink", error) && Real::HardLink(existing, link, durable, error);
}

bool FaultyFileSystem::RenameNoReplace(const std::string& from, const std::string& to,
                                       WhenDurable durable, SystemError& error) {
    return !Inject("RenameNoReplace", error) && Real::RenameNoReplace(from, to, durable, error);
}

bool FaultyFileSystem::ReplaceAtomically(const std::string& from, const std::string& to,
                                         WhenDurable durable, SystemError& error) {
    // An injected failure leaves both paths as they were, since the replacement is never begun.
    return !Inject("ReplaceAtomically", error) && Real::ReplaceAtomically(from, to, durable, error);
}

// Opening takes one number, and each Flush of the volume takes another.
std::unique_ptr<Volume> FaultyFileSystem::OpenVolume(const std::string& path, SystemError& error) {
    if (Inject("OpenVolume", error)) return nullptr;
    auto real = Real::OpenVolume(path, error);
    return real ? std::make_unique<FaultyVolume>(std::move(real), *this) : nullptr;
}

bool FaultyFileSystem::FlushFolder(const std::string& folder, SystemError& error) {
    return !Inject("FlushFolder", error) && Real::FlushFolder(folder, error);
}

bool FaultyFileSystem::ResolveLinks(const std::string& path, std::string& resolved,
                                    SystemError& error) {
    // When the failure is injected, `resolved` keeps the value it came in with.
    return !Inject("ResolveLinks", error) && Real::ResolveLinks(path, resolved, error);
}

}  // namespace tagclean::testing
