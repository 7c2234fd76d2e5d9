// The file work behind the two translator commands.
#pragma once

#include <windows.h>

#include <string>

// The template's path in the temporary folder; empty when the folder is unknown.
std::u16string TranslationTemplatePath();
// Replaces the file at path with the template; false when it cannot be written.
bool WriteTranslationTemplate(const std::u16string& path);
// A translator's file as text: UTF-16 after the mark FF FE (which stays as the
// first character), else the ANSI code page; empty when it cannot be opened.
std::u16string ReadTranslationFile(const wchar_t* path);
