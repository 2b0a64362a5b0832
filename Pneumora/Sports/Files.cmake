# The Sports tab: the programs with their pins, and each program's page with its focus, week and
# suggestions.
set(sources
  CategoryPage.cpp
  CategoryPage.h
  CategoryScreenModel.cpp
  CategoryScreenModel.h
  SportsListModel.cpp
  SportsListModel.h
  SportsScreenModel.cpp
  SportsScreenModel.h
  SuggestionListModel.cpp
  SuggestionListModel.h
  WeekStripModel.cpp
  WeekStripModel.h
)
set(tests
  CategoryPageTest.cpp
  CategoryScreenModelTest.cpp
  SportsScreenModelTest.cpp
)
set(qml_files
  CategoryDayCard.qml
  CategoryScreen.qml
  GlyphButton.qml
  SportsRow.qml
  SportsScreen.qml
)
