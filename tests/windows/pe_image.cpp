// The PE32+ reader; see pe_image.h. Offsets follow the PE/COFF format: the DOS
// header's pointer at 0x3C to "PE\0\0", the COFF file header, the optional
// header with its data directories, then the section table.
#include "pe_image.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace pe {

namespace {

// Loads a whole PE file into memory and picks out the header fields, the imported DLL names and
// the resources the tests ask for. Read must fill the section table before it follows any address,
// because FileOffset uses it to turn addresses in the loaded image into positions in the file.
// Image::Resource later walks the resource tree in the same bytes, with FindEntry searching one
// level at a time. All parsing goes through Reader, whose ok flag remembers a failed read, so a
// run of reads can be checked once at its end.
constexpr uint32_t kImportDirectory = 1;
constexpr uint32_t kResourceDirectory = 2;
// In an entry's offset word this bit marks a subdirectory; in its name word it marks an entry with
// a name in place of a number.
constexpr uint32_t kSubdirectoryBit = 0x80000000u;

// Little-endian reads that fail instead of running past the end.
struct Reader {
    // A reference, so the bytes have to outlive the reader.
    const std::vector<uint8_t>& bytes;
    // Never set back to true, so one late check covers the reads before it.
    bool ok = true;

    uint32_t Get(size_t offset, int width) {
        // The second test catches an offset so large that adding the width wraps round to a small
        // number.
        if (offset + width > bytes.size() || offset + width < offset) {
            ok = false;
            return 0;
        }
        uint32_t value = 0;
        // Goes from the highest byte down: 4D 5A in the file becomes 0x5A4D.
        for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[offset + i];
        return value;
    }
    uint16_t U16(size_t offset) { return static_cast<uint16_t>(Get(offset, 2)); }
    uint32_t U32(size_t offset) { return Get(offset, 4); }
};

// The file offset of an address in the loaded image, or nothing when no
// section holds it.
std::optional<size_t> FileOffset(const Image& image, uint32_t rva) {
    for (const Image::Section& s : image.sections) {
        uint32_t extent = std::max(s.virtualSize, s.rawSize);
        // The first comparison keeps the unsigned subtractions from wrapping. Addresses beyond the
        // raw size exist only in memory, filled with zeros, and have no place in the file. With a
        // section at 0x1000 stored at 0x400, address 0x1010 gives 0x410.
        if (rva >= s.virtualAddress && rva - s.virtualAddress < extent && rva - s.virtualAddress < s.rawSize)
            return static_cast<size_t>(s.rawOffset) + (rva - s.virtualAddress);
    }
    return std::nullopt;
}

std::optional<std::string> StringAt(const Image& image, uint32_t rva) {
    std::optional<size_t> offset = FileOffset(image, rva);
    if (!offset) return std::nullopt;
    std::string text;
    // A section may claim more than the file holds, so the end of the bytes bounds the loop. Text
    // without a closing zero gives nothing instead of a cut-off name.
    for (size_t i = *offset; i < image.bytes.size(); ++i) {
        if (image.bytes[i] == 0) return text;
        text += static_cast<char>(image.bytes[i]);
    }
    return std::nullopt;
}

bool ReadImports(Image& image, uint32_t rva, std::string& error) {
    // Address 0 means the image has no import table, which is not an error; the list stays empty.
    if (rva == 0) return true;
    std::optional<size_t> table = FileOffset(image, rva);
    if (!table) {
        error = "the import table lies outside every section";
        return false;
    }
    Reader in{image.bytes};
    // Descriptors are 20 bytes long and carry no count; one with neither name nor thunks ends the
    // table. Without that end the reads run out of the file and the loop stops there.
    for (size_t entry = *table;; entry += 20) {
        uint32_t nameRva = in.U32(entry + 12), thunks = in.U32(entry + 16);
        if (!in.ok) break;
        if (nameRva == 0 && thunks == 0) return true;
        std::optional<std::string> name = StringAt(image, nameRva);
        if (!name) break;
        image.importedDlls.push_back(*name);
    }
    // Also reached when a DLL's name lies outside the sections or has no end.
    error = "the import table runs past the end of the file";
    return false;
}

// The entry of a resource directory (at `offset` inside the resource
// section) with this id, or with any id when `id` is nothing: its offset word.
std::optional<uint32_t> FindEntry(const Image& image, size_t directory, std::optional<uint32_t> id) {
    Reader in{image.bytes};
    // The directory header is 16 bytes with the two counts last, and 8-byte entries follow. Both
    // counts have 16 bits, so their sum cannot overflow here.
    uint32_t named = in.U16(directory + 12), numbered = in.U16(directory + 14);
    if (!in.ok) return std::nullopt;
    for (uint32_t i = 0; i < named + numbered; ++i) {
        size_t entry = directory + 16 + 8 * static_cast<size_t>(i);
        uint32_t name = in.U32(entry), target = in.U32(entry + 4);
        if (!in.ok) return std::nullopt;
        if (name & kSubdirectoryBit) continue;  // named entries: not ours
        // Without an id the first numbered entry is taken; Resource uses this to accept whatever
        // language comes first.
        if (!id || name == *id) return target;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Image> Read(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    Image image;
    image.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    Reader in{image.bytes};
    // A file too short for the field reads as 0 and fails here as well, so ok needs no look of its
    // own.
    if (in.U16(0) != 0x5A4D) {
        error = "no MZ header";
        return std::nullopt;
    }
    size_t pe = in.U32(0x3C);
    // If the pointer leads outside the file, the read gives 0, which is not the signature.
    if (!in.ok || in.U32(pe) != 0x00004550) {
        error = "no PE signature";
        return std::nullopt;
    }
    size_t coff = pe + 4;
    image.machine = in.U16(coff);
    uint16_t sectionCount = in.U16(coff + 2);
    uint16_t optionalSize = in.U16(coff + 16);
    size_t optional = coff + 20;
    image.magic = in.U16(optional);
    // This has to come before the directories are read: their count at 108 and the table at 112
    // are the PE32+ positions, and a 32-bit PE32 header has them 16 bytes earlier.
    if (!in.ok || image.magic != kMagicPe32Plus) {
        error = "not a PE32+ image";
        return std::nullopt;
    }
    image.subsystemMajor = in.U16(optional + 48);
    image.subsystemMinor = in.U16(optional + 50);
    image.subsystem = in.U16(optional + 68);
    uint32_t directoryCount = in.U32(optional + 108);
    // A header may list fewer directories than the format knows; a missing one counts as address
    // 0, meaning absent. The resource entry is at 112 + 8 * 2 = 128.
    auto directoryRva = [&](uint32_t index) { return index < directoryCount ? in.U32(optional + 112 + 8 * index) : 0; };
    uint32_t importRva = directoryRva(kImportDirectory);
    image.resourceRva = directoryRva(kResourceDirectory);

    // The optional header's length comes from the file header, so the section table is found even
    // when the number of directories varies.
    size_t sections = optional + optionalSize;
    for (uint16_t i = 0; i < sectionCount; ++i) {
        size_t s = sections + 40 * static_cast<size_t>(i);
        // The values follow the order of Section's members, not the file, where the virtual size
        // at 8 comes before the virtual address at 12.
        image.sections.push_back({in.U32(s + 12), in.U32(s + 8), in.U32(s + 20), in.U32(s + 16)});
    }
    if (!in.ok) {
        error = "the headers run past the end of the file";
        return std::nullopt;
    }
    // Only now are the sections complete, and the import addresses cannot be resolved without
    // them.
    if (!ReadImports(image, importRva, error)) return std::nullopt;
    return image;
}

std::optional<std::vector<uint8_t>> Image::Resource(uint32_t type, uint32_t id) const {
    if (resourceRva == 0) return std::nullopt;
    std::optional<size_t> root = FileOffset(*this, resourceRva);
    if (!root) return std::nullopt;
    // Three levels: type, id, language; each step's offset is relative to the
    // start of the resource data, with the high bit set for a subdirectory.
    std::optional<uint32_t> level = FindEntry(*this, *root, type);
    // The type and id levels must lead to a further directory, the language level to data;
    // anything else counts as not found.
    if (!level || !(*level & kSubdirectoryBit)) return std::nullopt;
    level = FindEntry(*this, *root + (*level & ~kSubdirectoryBit), id);
    if (!level || !(*level & kSubdirectoryBit)) return std::nullopt;
    level = FindEntry(*this, *root + (*level & ~kSubdirectoryBit), std::nullopt);
    if (!level || (*level & kSubdirectoryBit)) return std::nullopt;
    Reader in{bytes};
    size_t leaf = *root + *level;
    // The data entry holds an address in the loaded image, unlike the directory offsets, so it
    // goes through FileOffset again.
    uint32_t dataRva = in.U32(leaf), size = in.U32(leaf + 4);
    if (!in.ok) return std::nullopt;
    std::optional<size_t> data = FileOffset(*this, dataRva);
    // The start lies in a section, but the size is the file's own claim and is checked against the
    // bytes before copying.
    if (!data || *data + size > bytes.size()) return std::nullopt;
    return std::vector<uint8_t>(bytes.begin() + static_cast<long>(*data),
                                bytes.begin() + static_cast<long>(*data + size));
}

std::optional<std::vector<GroupEntry>> ReadIconGroup(const std::vector<uint8_t>& data) {
    Reader in{data};
    // An icon group starts with a zero word and the type 1. Empty data fails on the second word,
    // which then reads as 0.
    if (in.U16(0) != 0 || in.U16(2) != 1) return std::nullopt;
    uint16_t count = in.U16(4);
    std::vector<GroupEntry> entries;
    for (uint16_t i = 0; i < count; ++i) {
        size_t entry = 6 + 14 * static_cast<size_t>(i);
        // Width and height are passed on as stored, so a 0 for 256 is left to the caller.
        entries.push_back({static_cast<int>(in.Get(entry, 1)), static_cast<int>(in.Get(entry + 1, 1)),
                           in.U16(entry + 6), in.U16(entry + 12)});
    }
    // The length must match the count exactly: seven entries take 6 + 7 * 14 = 104 bytes. Trailing
    // bytes are refused just like missing ones.
    if (!in.ok || data.size() != 6 + 14 * static_cast<size_t>(count)) return std::nullopt;
    return entries;
}

}  // namespace pe
