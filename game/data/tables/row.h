#pragma once

#include <string>
#include <vector>

/// Declares the plain record `Row` from a list of `COLUMN(type, name)` or `COLUMN(type, name, default)`.
///
/// A column's place in the list is its number in the table file, and the first is the key. The reader and the packer
/// learn the columns from `Row::VisitColumns`, which calls `visit(name, pointer to member)` for each in order.
#define GRIDLOOM_ROW(Row, COLUMNS)              \
  struct Row {                                  \
    COLUMNS(GRIDLOOM_COLUMN_FIELD)              \
    template <class Visitor, class Self = Row>  \
    static void VisitColumns(Visitor&& visit) { \
      COLUMNS(GRIDLOOM_COLUMN_VISIT)            \
    }                                           \
  }

#define GRIDLOOM_COLUMN_FIELD(Type, name, ...) Type name{__VA_ARGS__};
#define GRIDLOOM_COLUMN_VISIT(Type, name, ...) visit(#name, &Self::name);
