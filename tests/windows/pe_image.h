// A reader for the parts of a Windows executable (PE32+) that tell whether it
// is the program we meant to ship: machine, subsystem, the DLLs it imports and
// its resources. It reads the file's own structures and trusts nothing it has
// not checked against the file's size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pe {

constexpr uint16_t kMachineAmd64 = 0x8664;
constexpr uint16_t kMagicPe32Plus = 0x20b;
constexpr uint16_t kSubsystemWindowsGui = 2;
constexpr uint32_t kResourceIcon = 3;
constexpr uint32_t kResourceGroupIcon = 14;
constexpr uint32_t kResourceManifest = 24;

struct Image {
    uint16_t machine = 0;
    uint16_t magic = 0;
    uint16_t subsystem = 0;
    uint16_t subsystemMajor = 0;
    uint16_t subsystemMinor = 0;
    std::vector<std::string> importedDlls;  // as the import table spells them
    std::vector<uint8_t> bytes;             // the whole file

    // The data of the first resource of this type and numeric id (any
    // language), or nothing.
    std::optional<std::vector<uint8_t>> Resource(uint32_t type, uint32_t id) const;

    // Filled in by Read.
    struct Section {
        uint32_t virtualAddress, virtualSize, rawOffset, rawSize;
    };
    std::vector<Section> sections;
    uint32_t resourceRva = 0;
};

// Reads an executable; nothing when the file is missing or not a well-formed
// PE image, with the reason in `error`.
std::optional<Image> Read(const std::string& path, std::string& error);

// One image of an icon group (GRPICONDIR entry): its size (0 stands for 256)
// and the RT_ICON resource that holds it.
struct GroupEntry {
    int width, height, bitCount;
    uint32_t iconId;
};
// The entries of an RT_GROUP_ICON resource; nothing when it is malformed.
std::optional<std::vector<GroupEntry>> ReadIconGroup(const std::vector<uint8_t>& data);

}  // namespace pe
