// Frame sets and forms are not built yet: their tags (start and end) are consumed and
// whatever stands between them flows as ordinary text.
#include "parser/handlers.h"
#include "parser/parser.h"

int32_t handleStructure(LCParser& p, int32_t element) {
    p.consumeTag(element);
    return 0;
}
