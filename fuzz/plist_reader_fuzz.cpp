// Fuzz target of the property-list reader: any input must be read or refused
// without fault, and what was read must survive the writer and a re-read.
#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/plist_value.h"
#include "store/xml_dictionary.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "plist fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  plist::Dictionary read;
  const bool accepted = xml_dictionary::loadXmlText(read, text);

  // Reading into a dictionary that holds entries takes the other road of
  // the reader: the same verdict, and a refusal leaves the entries alone.
  plist::Dictionary holding;
  auto inner = plist::makeDictionary();
  inner->set("kept", true);
  holding.set("a", inner);
  holding.set("b", "old");
  const std::string before = xml_dictionary::exportXmlString(holding);
  if (xml_dictionary::loadXmlText(holding, text) != accepted) fault("the two roads of the reader disagree");
  if (!accepted && xml_dictionary::exportXmlString(holding) != before) fault("a refused document changed the target");
  if (accepted)
    for (const auto& e : read.entries())
      if (!holding.find(e.key)) fault("an entry read into a fresh dictionary is missing from a holding one");

  if (!accepted) {
    if (read.count() != 0) fault("a refused document stored entries");
    return 0;
  }
  const std::string written = xml_dictionary::exportXmlString(read);
  plist::Dictionary again;
  if (!xml_dictionary::loadXmlText(again, written)) fault("our own output was refused");
  if (xml_dictionary::exportXmlString(again) != written) fault("writing what was read back changed the text");

  // A document the scanner accepts is well-formed, so pugixml must take it,
  // and the document form must accept it too.
  const std::string_view forDocument = xml_dictionary::withoutStrayLastCharacter(text);
  pugi::xml_document document;
  if (!document.load_buffer(forDocument.data(), forDocument.size(), pugi::parse_full | pugi::parse_ws_pcdata,
                            pugi::encoding_utf8))
    fault("pugixml refused a document the scanner accepted");
  plist::Dictionary fromDocument;
  if (!xml_dictionary::loadXml(fromDocument, document)) fault("the document form refused what the text form read");
  if (fromDocument.count() != read.count()) fault("the two forms read different numbers of entries");
  return 0;
}
