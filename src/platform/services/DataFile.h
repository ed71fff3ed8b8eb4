#pragma once
// Reader for the designer data files in data/ (XML). Every getter checks what it reads; a field that
// is missing, of the wrong type or out of range is recorded as an error naming the file and the
// field's path ("data/network/stations.xml: network/station[2]/@price: ..."), and the getter
// returns a harmless value so that a loader can read on and report every fault in one go. A loader
// reads everything, then looks at ok() once.
//
// A field name is a child element ("price": its text) or, with a leading '@', an attribute of the
// node ("@price").
#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace forecourt {

struct DataFileState {
    std::string name;
    pugi::xml_document document;
    std::vector<std::string> errors;
    void AddError(std::string_view path, std::string_view problem);
};

// A position in a data file. Cheap to copy; valid while its DataFile lives (moving the file is
// fine). A node that was asked for but is missing reads as empty: its getters return harmless
// values without adding errors beyond the one about the missing node.
class DataNode {
public:
    bool exists() const { return static_cast<bool>(node_); }
    const std::string& path() const { return path_; }

    // Required child element; records an error when it is missing.
    DataNode Child(std::string_view name) const;
    // All child elements of that name, in file order; none is not an error.
    std::vector<DataNode> Children(std::string_view name) const;

    // The node's own text.
    std::string Text() const;
    std::string String(std::string_view field) const;
    int Int(std::string_view field, int min = INT_MIN, int max = INT_MAX) const;
    float Float(std::string_view field, float min = -3.4028235e38f, float max = 3.4028235e38f) const;
    bool Bool(std::string_view field) const;

    // Optional fields: missing gives the fallback, but a malformed or out-of-range value is
    // still an error.
    bool Has(std::string_view field) const;
    int OptionalInt(std::string_view field, int fallback, int min = INT_MIN, int max = INT_MAX) const;
    std::string OptionalString(std::string_view field, std::string fallback) const;

    // For rules that span fields (an index that must equal a position, counts that must match).
    void Fail(std::string_view field, std::string_view problem) const;

private:
    friend class DataFile;
    DataNode(DataFileState* state, pugi::xml_node node, std::string path)
        : state_(state), node_(node), path_(std::move(path)) {}

    std::optional<std::string> Raw(std::string_view field) const;
    std::optional<std::string> Required(std::string_view field) const;
    std::string FieldPath(std::string_view field) const;
    int ParsedInt(std::string_view field, const std::string& text, int min, int max) const;

    DataFileState* state_ = nullptr;
    pugi::xml_node node_;
    std::string path_;
};

class DataFile {
public:
    static DataFile Load(const std::filesystem::path& file);
    // `name` stands for the file in messages.
    static DataFile FromText(std::string_view text, std::string name);

    // The document element, which must have this name.
    DataNode Root(std::string_view expectedName);

    bool ok() const { return state_->errors.empty(); }
    const std::vector<std::string>& errors() const { return state_->errors; }
    // All errors, one per line.
    std::string ErrorText() const;
    const std::string& name() const { return state_->name; }

private:
    DataFile() : state_(std::make_unique<DataFileState>()) {}
    void Parse(std::string_view text);

    std::unique_ptr<DataFileState> state_;
};

}  // namespace forecourt
