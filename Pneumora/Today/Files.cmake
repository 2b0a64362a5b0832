# The Today tab: today's plan, the streak and the latest lung test.
set(sources
  TodayScreenModel.cpp
  TodayScreenModel.h
  TodayStatistics.cpp
  TodayStatistics.h
)
set(tests
  TodayScreenModelTest.cpp
)
set(qml_files
  TodayScreen.qml
)
