# SPDX-License-Identifier: MIT
# The toolkit on Qt 6 Widgets. kestrane_toolkit_qt gives the Qt tests and
# benchmarks this backend's headers: the widgets behind the controls.
# Global: whatever links the toolkit, in any folder, links Qt too.
find_package(Qt6 REQUIRED COMPONENTS Widgets GLOBAL)

target_sources(kestrane_toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Characters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DroppedFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
)
target_include_directories(kestrane_toolkit PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kestrane_toolkit PRIVATE Qt6::Widgets)

# The pictures as Qt resources below :/kestrane/, where the backend looks.
set_source_files_properties(${KESTRANE_ICON} PROPERTIES QT_RESOURCE_ALIAS icon.png)
qt_add_resources(kestrane_toolkit kestrane_assets PREFIX /kestrane FILES ${KESTRANE_ICON})
qt_add_resources(kestrane_toolkit kestrane_about_picture PREFIX /kestrane
  BASE ${PROJECT_SOURCE_DIR}/assets FILES ${PROJECT_SOURCE_DIR}/assets/about.bmp)

add_library(kestrane_toolkit_qt INTERFACE)
target_include_directories(kestrane_toolkit_qt INTERFACE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kestrane_toolkit_qt INTERFACE kestrane_toolkit Qt6::Widgets)
