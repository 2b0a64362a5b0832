# The shortcuts: the intents and their history reads, the sport entity, the shortcut phrases, the
# intent command line and the desktop search runner.
set(sources
  AppIntents.cpp
  AppIntents.h
  IntentCommand.cpp
  IntentCommand.h
  IntentHistory.cpp
  IntentHistory.h
  ShortcutRunner.cpp
  ShortcutRunner.h
  ShortcutSearch.cpp
  ShortcutSearch.h
  SportCategoryEntity.cpp
  SportCategoryEntity.h
  VentaroShortcuts.cpp
  VentaroShortcuts.h
)
set(tests
  AppIntentsTest.cpp
  IntentCommandTest.cpp
  ShortcutRunnerTest.cpp
  ShortcutSearchTest.cpp
)
set(test_support
  IntentFixture.h
)
