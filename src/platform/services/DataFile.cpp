/*
 * Reads XML into one DataFileState and hands out DataNode positions that point back to it, so a
 * fault met by a getter lands in the same error list that ok() looks at. Load or FromText parses
 * first, Root then gives the top node, and Child and Children go down from there, each node
 * carrying its path for messages. Field getters look values up through Raw, and Required adds the
 * error for a missing one. A node without an element stays quiet in its getters, so one missing
 * element is reported once.
 */
#include "platform/services/DataFile.h"

#include <charconv>
#include <sstream>
#include <system_error>

#include "platform/services/FileReader.h"
#include "platform/services/FloatText.h"

namespace forecourt {
namespace {

// The result points into the argument, so the caller's string must outlive it. Text of nothing but
// blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

int LineOf(std::string_view text, std::ptrdiff_t offset) {
    int line = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
        if (text[static_cast<std::size_t>(i)] == '\n') ++line;
    }
    return line;
}

// What a getter returns for a field it could not read: the in-range value nearest zero, so that a
// loader reading on after an error does not build something huge or negative from it.
template <class Number>
Number Harmless(Number min, Number max) {
    // For example 1..10 gives 1, -10..-1 gives -1 and -5..5 gives 0.
    return min > Number{} ? min : (max < Number{} ? max : Number{});
}

template <class Number>
std::string RangeText(Number min, Number max) {
    std::ostringstream out;
    out << min << ".." << max;
    return out.str();
}

}  // namespace

void DataFileState::AddError(std::string_view path, std::string_view problem) {
    errors.push_back(name + ": " + std::string(path) + ": " + std::string(problem));
}

DataFile DataFile::Load(const std::filesystem::path& file) {
    DataFile data;
    data.state_->name = file.string();
    const FileRead read = ReadFileWithin(file, kDataFileLimit);
    if (!read.ok()) {
        // The recorded error leaves ok() false, so a later Root on the empty document does not add
        // a second one.
        data.state_->errors.push_back(data.state_->name + ": " +
                                      (read.status == FileReadStatus::Missing ? "cannot be opened: " : "") + read.reason);
        return data;
    }
    data.Parse(read.bytes);
    return data;
}

DataFile DataFile::FromText(std::string_view text, std::string name) {
    DataFile data;
    data.state_->name = std::move(name);
    data.Parse(text);
    return data;
}

void DataFile::Parse(std::string_view text) {
    // load_buffer parses a copy of its own, so the text need not outlive this call.
    const pugi::xml_parse_result result = state_->document.load_buffer(text.data(), text.size());
    if (!result) {
        state_->errors.push_back(state_->name + ": line " + std::to_string(LineOf(text, result.offset)) +
                                 ": not well-formed XML (" + result.description() + ")");
    }
}

DataNode DataFile::Root(std::string_view expectedName) {
    const pugi::xml_node root = state_->document.document_element();
    const std::string name(expectedName);
    if (!root) {
        // A parse error has already been recorded, or the file is empty.
        if (ok()) state_->AddError(name, "missing root element");
        // Nodes hold the raw pointer to the heap-allocated state, which is why they survive a move
        // of the DataFile. This one has no element, so its getters give harmless values.
        return DataNode(state_.get(), {}, name);
    }
    if (name != root.name()) {
        state_->AddError(root.name(), "root element should be " + Quoted(name));
        // The wrongly named element is not handed on; otherwise every field looked up in it could
        // add a misleading error.
        return DataNode(state_.get(), {}, name);
    }
    return DataNode(state_.get(), root, name);
}

std::string DataFile::ErrorText() const {
    std::string text;
    for (const std::string& error : state_->errors) {
        if (!text.empty()) text += '\n';
        text += error;
    }
    return text;
}

DataNode DataNode::Child(std::string_view name) const {
    // Built even when there is no element, so that a rule reported through Fail still names the
    // place.
    const std::string childPath = path_ + "/" + std::string(name);
    if (!node_) return DataNode(state_, {}, childPath);
    const pugi::xml_node child = node_.child(std::string(name).c_str());
    if (!child) state_->AddError(childPath, "missing");
    return DataNode(state_, child, childPath);
}

std::vector<DataNode> DataNode::Children(std::string_view name) const {
    std::vector<DataNode> children;
    if (!node_) return children;
    const std::string key(name);
    for (pugi::xml_node child : node_.children(key.c_str())) {
        // The index counts from 0 among children of this name only: it is the list's size before
        // the new one is added, so the third station is station[2].
        children.push_back(DataNode(state_, child, path_ + "/" + key + "[" + std::to_string(children.size()) + "]"));
    }
    return children;
}

std::string DataNode::FieldPath(std::string_view field) const { return path_ + "/" + std::string(field); }

// Nothing comes back for a missing element or attribute, a node without an element, or an empty
// field name, which must be caught before front(). A field that is there but empty gives an empty
// string, so Has is true for it.
std::optional<std::string> DataNode::Raw(std::string_view field) const {
    if (!node_ || field.empty()) return std::nullopt;
    if (field.front() == '@') {
        const pugi::xml_attribute attribute = node_.attribute(std::string(field.substr(1)).c_str());
        if (!attribute) return std::nullopt;
        return std::string(attribute.value());
    }
    const pugi::xml_node child = node_.child(std::string(field).c_str());
    if (!child) return std::nullopt;
    return std::string(child.text().get());
}

std::optional<std::string> DataNode::Required(std::string_view field) const {
    std::optional<std::string> raw = Raw(field);
    // The node_ check keeps fields of a missing node from each adding an error on top of the one
    // for the node.
    if (!raw && node_) state_->AddError(FieldPath(field), "missing");
    return raw;
}

bool DataNode::Has(std::string_view field) const { return Raw(field).has_value(); }

void DataNode::Fail(std::string_view field, std::string_view problem) const {
    // An empty field name puts the blame on the node itself. Unlike the getters, this records an
    // error even when the node has no element.
    state_->AddError(field.empty() ? path_ : FieldPath(field), problem);
}

std::string DataNode::Text() const { return node_ ? std::string(node_.text().get()) : std::string(); }

std::string DataNode::String(std::string_view field) const { return Required(field).value_or(std::string()); }

std::string DataNode::OptionalString(std::string_view field, std::string fallback) const {
    return Raw(field).value_or(std::move(fallback));
}

int DataNode::ParsedInt(std::string_view field, const std::string& text, int min, int max) const {
    // from_chars does not skip leading blanks, and the check on where it stopped would refuse
    // trailing ones, so both are trimmed.
    const std::string_view digits = Trimmed(text);
    int value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits must fill the whole text: "12abc" stops at the a and is refused. So is "+5", as
    // from_chars takes no plus sign.
    if (digits.empty() || result.ec == std::errc::invalid_argument || result.ptr != digits.data() + digits.size()) {
        Fail(field, Quoted(text) + " is not a whole number");
        return Harmless(min, max);
    }
    if (result.ec == std::errc::result_out_of_range || value < min || value > max) {
        Fail(field, Quoted(text) + " is out of range " + RangeText(min, max));
        return value < min || result.ec != std::errc{} ? min : max;
    }
    return value;
}

int DataNode::Int(std::string_view field, int min, int max) const {
    const std::optional<std::string> raw = Required(field);
    if (!raw) return Harmless(min, max);
    return ParsedInt(field, *raw, min, max);
}

int DataNode::OptionalInt(std::string_view field, int fallback, int min, int max) const {
    const std::optional<std::string> raw = Raw(field);
    // The fallback is returned as given, not checked against min and max, so it may lie outside
    // the range as a marker for absence.
    if (!raw) return fallback;
    return ParsedInt(field, *raw, min, max);
}

float DataNode::Float(std::string_view field, float min, float max) const {
    const std::optional<std::string> raw = Required(field);
    if (!raw) return Harmless(min, max);
    float value = 0.0f;
    const FloatParse parsed = ParseFloatText(Trimmed(*raw), value);
    if (parsed == FloatParse::OutOfRange) {
        Fail(field, Quoted(*raw) + " is out of range " + RangeText(min, max));
        return Harmless(min, max);
    }
    // Only NaN differs from itself. It has to be caught here, because both range comparisons below
    // are false for it and would let it through.
    if (parsed != FloatParse::Ok || value != value) {
        Fail(field, Quoted(*raw) + " is not a number");
        return Harmless(min, max);
    }
    if (value < min || value > max) {
        Fail(field, Quoted(*raw) + " is out of range " + RangeText(min, max));
        // A readable number outside the range goes to the nearer bound: 120 in 0..100 gives 100,
        // while unreadable text gives the value nearest zero.
        return value < min ? min : max;
    }
    return value;
}

// Only the exact lower-case words count; "True" and "1" are errors. A failed read also returns
// false, so only ok() tells it from a real false.
bool DataNode::Bool(std::string_view field) const {
    const std::optional<std::string> raw = Required(field);
    if (!raw) return false;
    const std::string_view text = Trimmed(*raw);
    if (text == "true") return true;
    if (text == "false") return false;
    Fail(field, Quoted(*raw) + " is not true or false");
    return false;
}

}  // namespace forecourt
