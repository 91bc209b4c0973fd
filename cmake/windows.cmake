# The Windows build: the program's own folders, compiled against the system's
# <windows.h> through platform/win32.h, with the Windows entry point and the
# resource script, into one zumbalo.exe that needs no DLL beside it. None of
# the platform layer is built: USER32, GDI32, SHELL32 and KERNEL32 are the
# system's.
enable_language(RC)

include(cmake/program.cmake)

add_executable(zumbalo WIN32
    platform/entry/windows_main.cpp
    res/zumbalo.rc)
target_link_libraries(zumbalo PRIVATE zumbalo_program zumbalo_options user32 gdi32 shell32 kernel32)
# The resource script names its files relative to res/.
set_property(SOURCE res/zumbalo.rc APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/res)
set_property(SOURCE res/zumbalo.rc APPEND PROPERTY OBJECT_DEPENDS
    ${CMAKE_SOURCE_DIR}/res/zumbalo.manifest ${CMAKE_SOURCE_DIR}/res/icons/zumbalo.ico)
# Wide entry point (wWinMain); the GUI subsystem at version 6.0, below which
# Windows gives a window the old frame metrics with no padded border; the C and
# C++ runtimes linked in, so the executable stands alone.
target_link_options(zumbalo PRIVATE -municode -mwindows -static -static-libgcc -static-libstdc++
    -Wl,--subsystem,windows:6.0)
target_compile_options(zumbalo PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-municode>)
set_target_properties(zumbalo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
