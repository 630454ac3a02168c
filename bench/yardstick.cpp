// The least that any reader of a topology text must do: pugixml loads the file and every attribute is visited.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

namespace {

size_t AttributeCharacters(pugi::xml_node element) {
    size_t count = 0;
    for (const pugi::xml_attribute attribute : element.attributes()) count += std::strlen(attribute.value());
    for (const pugi::xml_node child : element.children()) count += AttributeCharacters(child);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    pugi::xml_document document;
    if (argc != 2 || !document.load_file(argv[1])) {
        std::fputs("usage: yardstick XML-FILE\n", stderr);
        return EXIT_FAILURE;
    }
    std::printf("%zu characters in attributes\n", AttributeCharacters(document));
    return EXIT_SUCCESS;
}
