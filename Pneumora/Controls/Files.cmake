# The app's own controls, shared by every feature folder: the sheet, toolbar, tab and segment
# buttons, form sections and their card, the app's window, the desktop's file and folder dialogs
# (Save as… asking before it replaces a file), and the keyboard helpers behind the focus ring,
# Return activation and scrolling to the focused item.
set(sources
  DesktopFileDialog.cpp
  DesktopFileDialog.h
  FocusRingTarget.cpp
  FocusRingTarget.h
  FocusScrolling.cpp
  FocusScrolling.h
  ReturnKeyActivation.cpp
  ReturnKeyActivation.h
  SaveFileDialog.cpp
  SaveFileDialog.h
)
set(test_support
  FileDialogTestSupport.cpp
  FileDialogTestSupport.h
)
set(qml_files
  AppTabButton.qml
  AppWindow.qml
  ButtonText.qml
  CapsuleBadge.qml
  CardBackground.qml
  FormSection.qml
  FormSwitch.qml
  SegmentButton.qml
  Sheet.qml
  SwipeActionButton.qml
  SwipeDeleteBackground.qml
  TabBarButton.qml
  ToolbarTextButton.qml
  ValueRow.qml
)
