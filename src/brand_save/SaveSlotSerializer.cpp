/*
 * Turns a saved record into indented UTF-8 XML and back. Serialize builds a pugixml tree through
 * the Append helpers, which pass element text through one TextWriter so that characters XML cannot
 * hold are dropped and counted. Deserialize parses the bytes and lets the Read functions walk the
 * tree, each carrying an ElementPath that names the spot in messages. A bad value throws ReadError
 * from any depth, and Deserialize turns it into a false return with an error text. Element names
 * are spelled out on both sides, so a renamed or added field must change in both the Append and
 * the Read function.
 */
#include "brand_save/SaveSlotSerializer.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <pugixml.hpp>

#include "network/TypeOfWorkPlace.h"
#include "platform/services/FloatText.h"
#include "platform/services/Log.h"

namespace forecourt {
namespace {

constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

// ----- writing

// XML 1.0 has no way to write some characters at all, not even as references: the C0 controls
// other than tab, line feed and carriage return, surrogates, U+FFFE and U+FFFF. A string may hold
// them (or broken UTF-8) after all, so the writer leaves them out rather than write a file that no
// reader accepts, and says once per write what it dropped.
class TextWriter {
public:
    // Copies whole characters and skips a rejected one byte at a time, so the count is of bytes: a
    // surrogate encoded as ED A0 80 adds three, because A0 and 80 cannot start a character either.
    // Resuming at the very next byte keeps valid text after a broken sequence: E2 82 41 loses two
    // bytes and keeps the "A".
    std::string Clean(std::string_view text, const char* field) {
        std::string out;
        out.reserve(text.size());
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t length = ValidSequenceLength(text, i);
            if (length == 0) {
                Dropped(field);
                ++i;
                continue;
            }
            out.append(text.substr(i, length));
            i += length;
        }
        return out;
    }

    void WarnIfDropped() const {
        if (dropped_ == 0) return;
        Log::Warning("GasStation.xml: left out " + std::to_string(dropped_) +
                     " character(s) that XML cannot hold, first in " + firstField_);
    }

private:
    static bool AllowedInXml(char32_t c) {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
               (c >= 0x10000 && c <= 0x10FFFF);
    }

    // Bytes of the well-formed UTF-8 character at `at` that XML allows; 0 for anything else.
    static std::size_t ValidSequenceLength(std::string_view text, std::size_t at) {
        // The lead byte gives the length and the top bits of the character. C0 and C1 could only
        // start overlong forms, and F5 and above would pass U+10FFFF, so these fall through to 0
        // along with stray continuation bytes.
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return 0;
        }
        // Must come before the loop, which reads up to `length - 1` bytes past the lead without
        // checking again.
        if (at + length > text.size()) return 0;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if ((next & 0xC0) != 0x80) return 0;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms read as another character than they spell.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length and holds the smallest character that needs that many
        // bytes. E0 80 AF decodes to 0x2F, below 0x800 for three bytes, so it is refused.
        if (c < kLeast[length]) return 0;
        return AllowedInXml(c) ? length : 0;
    }

    void Dropped(const char* field) {
        // The post-increment makes the test true for the first drop alone, so the field name stays
        // that of the first one.
        if (dropped_++ == 0) firstField_ = field;
    }

    std::size_t dropped_ = 0;
    std::string firstField_;
};

void AppendText(TextWriter& writer, pugi::xml_node parent, const char* name, std::string_view value) {
    pugi::xml_node element = parent.append_child(name);
    const std::string clean = writer.Clean(value, name);
    // No text child at all keeps an empty string in the self-closing form.
    if (!clean.empty()) element.append_child(pugi::node_pcdata).set_value(clean.c_str());
}

void AppendInt(TextWriter& writer, pugi::xml_node parent, const char* name, int value) {
    AppendText(writer, parent, name, std::to_string(value));
}

void AppendBool(TextWriter& writer, pugi::xml_node parent, const char* name, bool value) {
    AppendText(writer, parent, name, value ? "true" : "false");
}

void AppendWorkPlace(TextWriter& writer, pugi::xml_node parent, const WorkPlace& workplace) {
    pugi::xml_node element = parent.append_child("WorkPlace");
    AppendText(writer, element, "slotType", TypeOfWorkPlaceName(workplace.slotType));
    AppendInt(writer, element, "level", workplace.level);
    AppendInt(writer, element, "maxLevel", workplace.maxLevel);
    AppendText(writer, element, "efficiency", FloatToText(workplace.efficiency));
    // An absent name gets no element while an empty one gets an empty element, so the reader can
    // tell the two apart.
    if (workplace.workerName) AppendText(writer, element, "workerName", *workplace.workerName);
}

void AppendGasStation(TextWriter& writer, pugi::xml_node parent, const GasStation& station) {
    pugi::xml_node element = parent.append_child("GasStation");
    AppendText(writer, element, "name", station.name);
    AppendBool(writer, element, "isLocked", station.isLocked);
    AppendInt(writer, element, "index", station.index);
    AppendInt(writer, element, "price", station.price);
    AppendInt(writer, element, "priceUpgrade", station.priceUpgrade);
    AppendInt(writer, element, "level", station.level);
    AppendInt(writer, element, "maxLevel", station.maxLevel);
    pugi::xml_node workplaces = element.append_child("workplaces");
    for (const WorkPlace& workplace : station.workplaces) AppendWorkPlace(writer, workplaces, workplace);
}

// Lets pugixml save into a string. Output may arrive in several pieces, so each call appends; the
// string is held by reference and must outlive the writer.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

// ----- reading

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a view into the argument, so the caller must keep the text alive; the readers hold it in
// a local `raw` for this reason. For " 12 " the first kept position is 1 and the last is 2, giving
// a length of 2.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Where a value sits in the file, for messages: "SaveSlot/gasStation/GasStation[2]/level".
class ElementPath {
public:
    explicit ElementPath(std::string path) : path_(std::move(path)) {}
    ElementPath operator/(std::string_view child) const { return ElementPath(path_ + "/" + std::string(child)); }
    ElementPath Item(std::string_view child, std::size_t position) const {
        return *this / (std::string(child) + "[" + std::to_string(position) + "]");
    }
    [[noreturn]] void Fail(std::string_view value, std::string_view expected) const {
        throw ReadError(path_ + ": \"" + std::string(value) + "\" is not " + std::string(expected));
    }
    [[noreturn]] void FailOutOfRange(std::string_view value, std::string_view type) const {
        throw ReadError(path_ + ": \"" + std::string(value) + "\" is out of range for " + std::string(type));
    }

private:
    std::string path_;
};

// An element without text gives an empty string, which is how a self-closing element reads back.
// Numbers and booleans reject that empty text later, while string fields accept it.
std::string TextOf(pugi::xml_node element) { return element.text().get(); }

int ReadInt(pugi::xml_node element, const ElementPath& path) {
    const std::string raw = TextOf(element);
    std::string_view text = Trimmed(raw);
    // from_chars accepts a minus but not a plus, so one leading plus is removed: "+5" reads as 5.
    // "+-5" keeps its plus and therefore fails instead of reading as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer check refuses trailing characters: "12abc" parses 12 but stops before the
    // end. A value such as 2147483648 fails through the error code and gets the same message.
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        path.Fail(raw, "a 32-bit integer");
    }
    return value;
}

bool ReadBool(pugi::xml_node element, const ElementPath& path) {
    // The untrimmed text is kept for the message, so it shows what the file really holds.
    const std::string raw = TextOf(element);
    const std::string_view text = Trimmed(raw);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    path.Fail(raw, "true or false");
}

float ReadFloat(pugi::xml_node element, const ElementPath& path) {
    const std::string raw = TextOf(element);
    float value = 0.0f;
    const FloatParse parsed = ParseFloatText(Trimmed(raw), value);
    // Tested before the general failure so that a well-formed number that is too big gets its own
    // message.
    if (parsed == FloatParse::OutOfRange) path.FailOutOfRange(raw, "a 32-bit float");
    if (parsed != FloatParse::Ok) path.Fail(raw, "a number");
    return value;
}

TypeOfWorkPlace ReadSlotType(pugi::xml_node element, const ElementPath& path) {
    const std::string raw = TextOf(element);
    const std::optional<TypeOfWorkPlace> type = TypeOfWorkPlaceFromName(Trimmed(raw));
    if (!type) path.Fail(raw, "Locked, Free or Busy");
    return *type;
}

// Children may come in any order. A missing one keeps the default from WorkPlace, an unknown one
// is skipped, and a repeated one overwrites the earlier value.
WorkPlace ReadWorkPlace(pugi::xml_node element, const ElementPath& path) {
    WorkPlace workplace;
    for (pugi::xml_node child : element.children()) {
        const std::string_view name = child.name();
        const ElementPath at = path / name;
        if (name == "slotType") workplace.slotType = ReadSlotType(child, at);
        else if (name == "level") workplace.level = ReadInt(child, at);
        else if (name == "maxLevel") workplace.maxLevel = ReadInt(child, at);
        else if (name == "efficiency") workplace.efficiency = ReadFloat(child, at);
        else if (name == "workerName") workplace.workerName = TextOf(child);
    }
    return workplace;
}

void ReadWorkPlaces(pugi::xml_node element, const ElementPath& path, std::vector<WorkPlace>& workplaces) {
    for (pugi::xml_node child : element.children("WorkPlace")) {
        // The size before the push is the position of the new entry, so messages count from zero
        // and the first one is WorkPlace[0].
        workplaces.push_back(ReadWorkPlace(child, path.Item("WorkPlace", workplaces.size())));
    }
}

// Follows the same rules as ReadWorkPlace for missing, unknown and repeated fields, except that a
// second `workplaces` element adds to the list instead of replacing it.
GasStation ReadGasStation(pugi::xml_node element, const ElementPath& path) {
    GasStation station;
    for (pugi::xml_node child : element.children()) {
        const std::string_view name = child.name();
        const ElementPath at = path / name;
        if (name == "name") station.name = TextOf(child);
        else if (name == "isLocked") station.isLocked = ReadBool(child, at);
        else if (name == "index") station.index = ReadInt(child, at);
        else if (name == "price") station.price = ReadInt(child, at);
        else if (name == "priceUpgrade") station.priceUpgrade = ReadInt(child, at);
        else if (name == "level") station.level = ReadInt(child, at);
        else if (name == "maxLevel") station.maxLevel = ReadInt(child, at);
        else if (name == "workplaces") ReadWorkPlaces(child, at, station.workplaces);
    }
    return station;
}

void ReadGasStations(pugi::xml_node element, const ElementPath& path, GasStationList& stations) {
    for (pugi::xml_node child : element.children("GasStation")) {
        stations.push_back(ReadGasStation(child, path.Item("GasStation", stations.size())));
    }
}

// A new SaveSlot creates its own station list, so the dereference below is valid and reading never
// touches a list that another record holds.
SaveSlot ReadSaveSlot(pugi::xml_node root) {
    const ElementPath path("SaveSlot");
    SaveSlot slot;
    for (pugi::xml_node child : root.children()) {
        const std::string_view name = child.name();
        const ElementPath at = path / name;
        if (name == "apkVer") slot.apkVer = TextOf(child);
        else if (name == "isBranded") slot.isBranded = ReadBool(child, at);
        else if (name == "nameOfBrand") slot.nameOfBrand = TextOf(child);
        else if (name == "indexOfSelectedBrandIcon") slot.indexOfSelectedBrandIcon = ReadInt(child, at);
        else if (name == "indexOfSelectedBrandColor") slot.indexOfSelectedBrandColor = ReadInt(child, at);
        else if (name == "gasStation") ReadGasStations(child, at, *slot.gasStation);
    }
    return slot;
}

int LineAt(std::string_view bytes, std::ptrdiff_t offset) {
    int line = 1;
    const auto end = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), bytes.size());
    for (std::size_t i = 0; i < end; ++i) line += bytes[i] == '\n';
    return line;
}

}  // namespace

std::string SaveSlotSerializer::Serialize(const SaveSlot& slot) const {
    pugi::xml_document document;
    // Added before the root because nodes are saved in the order they were appended, and an XML
    // declaration must come first.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";

    pugi::xml_node root = document.append_child("SaveSlot");
    root.append_attribute("xmlns:xsi") = kXsiNamespace;
    root.append_attribute("xmlns:xsd") = kXsdNamespace;
    TextWriter text;
    AppendText(text, root, "apkVer", slot.apkVer);
    AppendBool(text, root, "isBranded", slot.isBranded);
    AppendText(text, root, "nameOfBrand", slot.nameOfBrand);
    AppendInt(text, root, "indexOfSelectedBrandIcon", slot.indexOfSelectedBrandIcon);
    AppendInt(text, root, "indexOfSelectedBrandColor", slot.indexOfSelectedBrandColor);
    pugi::xml_node stations = root.append_child("gasStation");
    // A null list still leaves an empty `gasStation` element, which reads back as an empty list.
    if (slot.gasStation) {
        for (const GasStation& station : *slot.gasStation) AppendGasStation(text, stations, station);
    }
    // Has to follow the last Append call, or later drops would be missing from the count.
    text.WarnIfDropped();

    std::string out;
    StringWriter writer(out);
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out;
}

bool SaveSlotSerializer::Deserialize(std::string_view bytes, SaveSlot& slot, std::string& error) const {
    // Line ends are kept as they are, so that any text the game wrote (even a carriage return
    // in a brand name) reads back unchanged.
    constexpr unsigned kParseOptions =
        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_ws_pcdata_single;
    // With `parse_ws_pcdata_single`, text made only of blanks is kept when it is an element's sole
    // child, so a name of two spaces survives, while the indentation between elements is not
    // stored as text.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), kParseOptions);
    if (!parsed) {
        error = "not a readable XML file: " + std::string(parsed.description()) + " at line " +
                std::to_string(LineAt(bytes, parsed.offset));
        return false;
    }
    const pugi::xml_node root = document.document_element();
    // A null node has an empty name, so a document without a root also enters this branch, and the
    // inner test picks the message.
    if (std::string_view(root.name()) != "SaveSlot") {
        error = root ? "the root element is <" + std::string(root.name()) + ">, not <SaveSlot>" : "no root element";
        return false;
    }
    try {
        // The assignment happens only after the whole tree has been read, so a ReadError leaves
        // the caller's `slot` as it was. On success its list pointer is replaced, and the list it
        // pointed to before is not modified.
        slot = ReadSaveSlot(root);
    } catch (const ReadError& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

}  // namespace forecourt
