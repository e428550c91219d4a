// Rules that mirror a style sheet for right-to-left pages: for each rule that gives a side (a
// margin, padding or border on the left or right, a left or right offset, text-align, float or
// clear to one side), a rule of higher specificity under html[dir="rtl"] that gives the other
// side the value and clears the first. The sheet itself stays as it is.
#pragma once

#include <string>
#include <string_view>

// The mirroring rules for css, one declaration a line, lines ending in CR LF; empty when nothing in
// it gives a side. At-rules holding rules (@media, @supports) are mirrored inside the same at-rule;
// other at-rules (@font-face) and comments are left out.
std::string MirroredRules(std::string_view css);
