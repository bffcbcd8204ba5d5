/*
 * Copies a parsed XML document into a tree of plain elements that no longer depends on the parser
 * or its input.
 */
#include "engine/assets/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace dollhouse {
namespace {

// Bounds the recursion; the root has depth 0.
constexpr int MaxDepth = 64;

bool Read(const pugi::xml_node& node, XmlElement& element, int depth) {
    if (depth > MaxDepth) return false;
    element.name = node.name();
    // Takes the first piece of text only: <a>one<b/>two</a> gives "one".
    element.text = node.text().get();
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element && !Read(child, element.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    XmlElement root;
    if (!parsed.load_buffer(document.data(), document.size()) || !Read(parsed.document_element(), root, 0)) return {};
    return root;
}

// Looks at direct children only; the pointer holds until the list of children changes.
const XmlElement* XmlElement::Find(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

}  // namespace dollhouse
