import Pneumora

// Replaced by the real screen when it is built.
PlaceholderScreen {}
