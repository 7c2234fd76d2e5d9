// The template a translator fills in: instructions, then English's section
// exactly as the archive holds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "i18n/language_archive.h"

// Header text 19 with blanks made "_", then "_translate.txt".
std::u16string TranslationTemplateFileName(const LanguageArchive& archive);
// The file's bytes: UTF-16 little-endian with its byte-order mark.
std::vector<uint8_t> TranslationTemplateBytes(const LanguageArchive& archive);
