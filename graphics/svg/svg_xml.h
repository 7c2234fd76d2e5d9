// A small in-place XML reader: enough for SVG documents (elements, attributes,
// comments, CDATA, processing instructions and a DOCTYPE are skipped over).
// It writes NUL bytes into the text to end names and values.
#pragma once

struct SvgXmlHandler {
  void* context;
  // attributes: name, value, name, value, ..., null.
  void (*startElement)(void* context, const char* name, const char** attributes);
  void (*endElement)(void* context, const char* name);
};

void SvgReadXml(char* text, const SvgXmlHandler& handler);
