#pragma once

// New recordings for a voice pack, put in place all together or not at all. Each is first copied
// into the pack under a hidden name no lookup reads; only once every copy is complete do the old
// recordings of the same lines give way. A failure at any step, or an end without commit(), puts
// the old recordings back and removes every hidden copy. File errors throw
// std::filesystem::filesystem_error.
//
// What an import cut short leaves tells its lines apart: a line whose hidden copy is still there
// was not replaced, so a recording of it in place is an old one; a line whose copy is gone while an
// old recording of it is set aside has its new recording in place. Rolling back keeps to that: a
// new recording goes back under its hidden copy's name before anything set aside comes back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ventaro {

class StagedRecordings {
public:
    explicit StagedRecordings(std::filesystem::path pack);
    ~StagedRecordings();
    StagedRecordings(const StagedRecordings&) = delete;
    StagedRecordings& operator=(const StagedRecordings&) = delete;

    // Copies the file as the recording of stem; at most one recording per stem. copied is called
    // after each piece of the copy with its bytes; what it throws stops the copy.
    void add(const std::filesystem::path& source, const std::string& stem, const std::string& type,
             const std::function<void(std::uint64_t)>& copied = {});
    // Replaces the recordings of every added stem, of any type, by the added ones.
    void commit();

    // Clears up what an import cut short (the app killed, the machine off) left in the pack: the
    // hidden copies go; the old recordings set aside of a line whose new recording took their place
    // go too, and every other one comes back as it was. True when anything was left.
    static bool recover(const std::filesystem::path& pack);

private:
    struct Recording {
        std::filesystem::path copy;
        std::filesystem::path place;
        std::string stem;
    };

    void rollBack();

    std::filesystem::path pack_;
    std::vector<Recording> staged_;
    std::vector<std::filesystem::path> placed_;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> setAside_;  // old name, hidden name
};

}  // namespace ventaro
