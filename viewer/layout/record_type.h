// Every record type the output stream can own names itself with a distinct number, so the stream
// can check the type of a record it hands out. A type is registered where it is defined:
//     template <> struct LSRecordType<LSRule> { static constexpr uint32_t id = 7; };
#pragma once

#include <cstdint>

template <class T>
struct LSRecordType;  // specialised for each record type
