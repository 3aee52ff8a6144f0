# SPDX-License-Identifier: MIT
# The toolkit on Win32: the windows, common controls and common dialogs of
# Windows itself, so that the program needs no DLL of its own. The program's
# resources (manifest, icon, the About box's picture) are linked into the
# executable through KESTRANE_PROGRAM_SOURCES.
target_sources(kestrane_toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Characters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Focus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Glyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
)
target_include_directories(kestrane_toolkit PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kestrane_toolkit PRIVATE comctl32 comdlg32 shell32 gdi32 user32)

set(KESTRANE_ICO ${PROJECT_SOURCE_DIR}/assets/windows/kestrane.ico)
set(KESTRANE_PROGRAM_MANIFEST ${PROJECT_SOURCE_DIR}/assets/windows/kestrane.manifest)
set(KESTRANE_ABOUT_PICTURE ${PROJECT_SOURCE_DIR}/assets/about.bmp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Kestrane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/Kestrane.rc @ONLY)
set(KESTRANE_PROGRAM_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/Kestrane.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/Kestrane.rc PROPERTIES
  OBJECT_DEPENDS "${KESTRANE_ICO};${KESTRANE_PROGRAM_MANIFEST};${KESTRANE_ABOUT_PICTURE}")

# A window program: no console, the runtime linked in.
set(KESTRANE_PROGRAM_LINK_OPTIONS -mwindows -static)
