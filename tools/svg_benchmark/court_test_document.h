// A made-up document with the weight of a court picture: a few hundred curved
// paths, gradient fills, strokes and nested transforms, about 30 KB of text.
#pragma once

#include <string>

std::string CourtTestDocument();
