#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dollhouse {

/// An element of an XML document, without its attributes.
struct XmlElement {
    /// The root; nothing when the document is malformed or nested absurdly deep.
    static std::optional<XmlElement> Parse(std::string_view document);

    /// The first child of this name, or null.
    const XmlElement* Find(std::string_view childName) const;

    std::string name;
    std::string text;
    std::vector<XmlElement> children;
};

}  // namespace dollhouse
