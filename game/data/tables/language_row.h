/*
 * Lists the columns of the text table once, as a macro that takes another macro, and hands the
 * list to `GRIDLOOM_ROW` to define the row. Each row has a number as its key and one string per
 * language.
 */
#pragma once

#include "game/data/tables/row.h"

namespace corvane {

/// One text in every language.
#define LANGUAGE_COLUMNS(COLUMN) \
  COLUMN(int, id)                \
  COLUMN(std::string, cnzh)      \
  COLUMN(std::string, en)        \
  COLUMN(std::string, ar)        \
  COLUMN(std::string, pl)        \
  COLUMN(std::string, de)        \
  COLUMN(std::string, cntw)      \
  COLUMN(std::string, ru)        \
  COLUMN(std::string, kr)        \
  COLUMN(std::string, jp)        \
  COLUMN(std::string, fr)        \
  COLUMN(std::string, fil)       \
  COLUMN(std::string, fi)        \
  COLUMN(std::string, nl)        \
  COLUMN(std::string, ro)        \
  COLUMN(std::string, my)        \
  COLUMN(std::string, no)        \
  COLUMN(std::string, br)        \
  COLUMN(std::string, pt)        \
  COLUMN(std::string, se)        \
  COLUMN(std::string, sk)        \
  COLUMN(std::string, th)        \
  COLUMN(std::string, tr)        \
  COLUMN(std::string, es)        \
  COLUMN(std::string, hu)        \
  COLUMN(std::string, it)        \
  COLUMN(std::string, idn)       \
  COLUMN(std::string, vi)
// The key already uses the name `id`, so no language column can have it. Texts read by
// `ReadString` are valid UTF-8 whatever the script.
GRIDLOOM_ROW(LanguageDefine, LANGUAGE_COLUMNS);

}  // namespace corvane
