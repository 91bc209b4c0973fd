# Writes a C++ source that holds the icon PNGs as byte arrays and registers
# them as icon group 1 before main runs, the way a Windows executable carries
# its .rc resources. Run at build time with:
#   cmake -DOUTPUT=<file.cpp> -DICON_DIR=<dir> -DSIZES="16;24;..." -P embed_icons.cmake
set(source "// Generated from res/icons by res/embed_icons.cmake; do not edit.\n")
string(APPEND source "#include \"platform/resources/resources.h\"\n\nnamespace {\n\n")
set(entries "")
foreach(size IN LISTS SIZES)
    file(READ "${ICON_DIR}/zumbalo-${size}.png" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR length "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
    string(APPEND source "const unsigned char kIcon${size}[${length}] = {\n    ${bytes}\n};\n\n")
    string(APPEND entries "            {${size}, kIcon${size}, sizeof kIcon${size}},\n")
endforeach()
string(APPEND source "struct RegisterIcons {\n    RegisterIcons() {\n")
string(APPEND source "        platform::resources::RegisterIconGroup(1, {\n${entries}        });\n    }\n};\n\n")
string(APPEND source "const RegisterIcons kRegisterIcons;\n\n}  // namespace\n")
file(WRITE "${OUTPUT}.tmp" "${source}")
# Only a changed source is replaced, so the library is not rebuilt needlessly.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
