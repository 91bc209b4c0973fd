# The program: the Win32 code of Zumbalo, which includes only platform/win32.h,
# for both builds. The catalogue needs no window; the rest is one library,
# because the windows, the dialog and the start-up call one another as the
# parts of one program do. Each build links it to its Win32: the layer on
# Linux, the system's libraries on Windows.
add_subdirectory(catalogue)
add_library(zumbalo_program STATIC)
add_subdirectory(app)
add_subdirectory(ui)
add_subdirectory(open)
target_link_libraries(zumbalo_program PUBLIC zumbalo_options zumbalo_catalogue)
