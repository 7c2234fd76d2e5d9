// From the executable's bytes to a parsed archive, without the file access
// (which the Win32 layer does).
#pragma once

#include <cstdint>
#include <span>

#include "i18n/language_archive.h"

// The bytes between the first start marker and the first end marker of the
// file. Fails when either marker is missing or the end marker comes first.
bool FindArchivePayload(std::span<const uint8_t> file, std::span<const uint8_t>* payload);

// Decompresses a payload into archive.buffer and parses it. On failure the
// archive is left empty.
bool LoadArchiveFromPayload(std::span<const uint8_t> payload, LanguageArchive& archive);

// FindArchivePayload, then LoadArchiveFromPayload.
bool LoadArchiveFromFile(std::span<const uint8_t> file, LanguageArchive& archive);
