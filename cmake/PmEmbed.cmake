# Writes OUT, a C++ file that registers the bytes of IN as module resource (TYPE, ID).
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n#include \"pm/resources.h\"\nnamespace {\nalignas(8) const unsigned char data[] = {\n${bytes}0};\nstruct Registrar {\n  Registrar() { pm::RegisterModuleResource(0, ${TYPE}, ${ID}, data, ${size}); }\n} registrar;\n}  // namespace\n")
