#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

using TextList = std::vector<std::string>;

// The non-empty pieces of text between bytes of delimiters, in order.
TextList splitText(std::string_view text, std::string_view delimiters);

} // namespace kelvaro
