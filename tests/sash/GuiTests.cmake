# The window layer's suites: real widgets on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)

pitchlore_tests(LIBS sash_gui Qt6::Test SOURCES
  AppTest.cpp
  SashMainTest.cpp
  MsgWndTest.cpp
  DCTest.cpp
  PrinterTest.cpp
)

# Dialogs, property sheets and controls.
pitchlore_tests(LIBS sash_gui Qt6::Test SOURCES
  DialogTest.cpp
  PropertySheetTest.cpp
  DecimalBoxTest.cpp
  ListViewTest.cpp
  ToolBarTest.cpp
  ControlsTest.cpp
)

# Frame, menus, commands, documents and the clipboard.
pitchlore_tests(LIBS sash_gui Qt6::Test SOURCES
  MRUListTest.cpp
  MenuTest.cpp
  CmdControlTest.cpp
  FrameWndTest.cpp
  SDICmdsTest.cpp
  QtClipboardTest.cpp
  FileDialogTest.cpp
)
