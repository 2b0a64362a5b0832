#pragma once

// What an error of the avahi client library means to a user. The daemon being absent or gone is
// said in plain words, with what to do about it; every other error keeps the library's own words.

#include <string>

namespace ventaro {

// `code` is one of the library's AVAHI_ERR_ codes.
std::string avahiErrorText(int code);

}  // namespace ventaro
