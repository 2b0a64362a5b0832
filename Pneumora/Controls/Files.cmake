# The app's own controls, shared by every feature folder: the sheet, toolbar, tab and segment
# buttons, form sections and their card, the app's window, the desktop's file and folder dialogs
# (Save as… asking before it replaces a file), and the keyboard helpers behind the focus ring,
# Return activation, scrolling to the focused item and keeping its place, scrolling by the page
# keys, and lists of rows that are one Tab stop, with models that tell the rows that went and came.
set(sources
  DesktopFileDialog.cpp
  DesktopFileDialog.h
  FocusKeeper.cpp
  FocusKeeper.h
  FocusRingTarget.cpp
  FocusRingTarget.h
  FocusScrolling.cpp
  FocusScrolling.h
  KeyScrolling.cpp
  KeyScrolling.h
  PopupItems.cpp
  PopupItems.h
  ReturnKeyActivation.cpp
  ReturnKeyActivation.h
  RowChanges.cpp
  RowChanges.h
  RowKeys.cpp
  RowKeys.h
  RowReplacingModel.h
  SaveFileDialog.cpp
  SaveFileDialog.h
)
set(test_support
  DesktopDialogTestSupport.cpp
  DesktopDialogTestSupport.h
  FileDialogTestSupport.cpp
  FileDialogTestSupport.h
)
set(tests
  FocusKeeperTest.cpp
  RowChangesTest.cpp
)
set(qml_files
  AppTabButton.qml
  AppWindow.qml
  ButtonText.qml
  CapsuleBadge.qml
  CardBackground.qml
  FormSection.qml
  FormSwitch.qml
  RowList.qml
  SegmentButton.qml
  Sheet.qml
  SwipeActionButton.qml
  SwipeDeleteBackground.qml
  TabBarButton.qml
  ToolbarTextButton.qml
  ValueRow.qml
)
