#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

// The bodies of the fuzz targets. libFuzzer calls them through LLVMFuzzerTestOneInput; the replay test runs
// them over every seed and every input that once broke them. A crash, a sanitizer report or a broken
// property (thrown as FuzzFailure) is a bug.

struct FuzzFailure : std::logic_error {
    using std::logic_error::logic_error;
};

// Bytes as a project file opened over a project with data, the way the window opens one: a refused file
// leaves the open project as it was; an opened one is saved and opened again to the same project.
void FuzzProjectFile(const std::uint8_t* data, std::size_t size);

// Bytes as the project text, decoded and read in memory, without the archive or any file: what is read,
// written and read again is the same. The fast way into the reader's sections.
void FuzzProjectText(const std::uint8_t* data, std::size_t size);

// Bytes as the project container: told apart without a crash; an entry packed again unpacks the same.
void FuzzZipEntry(const std::uint8_t* data, std::size_t size);

// Bytes as the options file of a project whose three charts are shown: every chart draws, whatever the
// file says of them.
void FuzzChartOptions(const std::uint8_t* data, std::size_t size);

// Bytes as the options file: what is read back from its text is what was read from the bytes.
void FuzzIniFile(const std::uint8_t* data, std::size_t size);

// Bytes as the four import files (statements, participants, sorts, ratings), separated by lines "@@@@":
// either a study whose sorts and ratings are valid, or problems and no study.
void FuzzImport(const std::uint8_t* data, std::size_t size);

// Two bytes giving the statement count (-1 to 1022), then the typed piles (UTF-8): the validation agrees with
// the piles as they are stored, and a sort that passes counts every statement once.
void FuzzSortValidation(const std::uint8_t* data, std::size_t size);
