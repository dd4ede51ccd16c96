/*
 * Checks how CSVHelper turns tables of rows into text and back, through files and through plain
 * strings. Stop describes its columns once, and both directions use that description. A file has a
 * header line and a second line of labels before its data.
 */
#include "game/ui/csv/csv_helper.h"

#include <gtest/gtest.h>

#include "tests/support/temporary_data_folder.h"

namespace ludra {
namespace {

struct Stop : CSVDataBase {
  // Each entry ties a column name to a field of this very object, with an optional label for the
  // second line. Columns without a label leave their cell there empty.
  std::vector<Column> Columns() override {
    return {{"id", &id, {"Key"}}, {"name", &name, {"Name"}}, {"open", &open}, {"route", &route}, {"speed", &speed}};
  }

  int id = 0;
  std::string name;
  bool open = false;
  std::vector<engine::Vec3> route;
  float speed = 0;
};

TEST(CsvTables, SurviveAChineseFileWithAnEmptyVectorList) {
  const TemporaryDataFolder folder;
  CSVHelper::Table<Stop> stops;
  stops[7].id = 7;
  stops[7].name = "港口";
  stops[7].route = {{1, 2, 3.5f}, {4, 5, 6}};
  stops[2].id = 2;
  stops[2].speed = 1.25f;
  const std::string text = CSVHelper::GetCSVContent(stops);
  // Rows come out in the order they were added, 7 before 2. An empty vector list is written as a
  // lone bar.
  EXPECT_EQ(text,
            "id,name,open,route,speed,\nKey,Name,,,,\n7,港口,False,|1.00&2.00&3.50|4.00&5.00&6.00,0,\n2,,False,|,1.25");

  CSVHelper::WriteString(folder.Path() / "stops.csv", text, "GB2312");
  // ReadString is not told the encoding and has to find it from the bytes.
  EXPECT_EQ(CSVHelper::GetCSVContent(CSVHelper::GetTableData<Stop>(CSVHelper::ReadString(folder.Path() / "stops.csv"))),
            text);

  engine::WriteFile(folder.Path() / "short.csv", "1,12");
  EXPECT_EQ(CSVHelper::ReadString(folder.Path() / "short.csv"), "1,12");
}

TEST(CsvTables, DropOnlyTheFaultyLines) {
  // The first line with key 5 wins over the second, "yes" is no boolean, and 8 lacks cells. An
  // empty cell is no fault, so 9 stays.
  auto stops = CSVHelper::GetTableData<Stop>("id,open,name\r\n\r\n5,TRUE,a,\r\n\r\n5,false,b,\n6,yes,c,\n8\n9,,d");
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_TRUE(stops[5].open);
  EXPECT_EQ(stops[9].name, "d");
}

TEST(CsvTables, GatherEachColumnFromTheDataLines) {
  const std::vector<std::string> lines = {"id,name,", "Key,Name,", "1,a,", "", "2,b", "3"};
  // Short lines add to the columns they reach and blank lines to none, so the lists differ in
  // length and an index in one need not match the same line in another.
  const auto columns = CSVHelper::ReadDataToDict(lines, CSVHelper::GetDataIndex());
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns.at("id"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(columns.at("name"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(columns.at(""), (std::vector<std::string>{""}));

  EXPECT_TRUE(CSVHelper::ReadDataToDict(std::vector<std::string>{"id,"}, 2).empty());
  EXPECT_TRUE(CSVHelper::ReadDataToDict({}, 0).empty());
}

TEST(CsvTables, ShortenTheNamesOfColumnTypes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Int32", "int"},           {"Single", "float"},     {"Boolean", "bool"},      {"String", "string"},
      {"Int32[]", "int[]"},       {"Single[]", "float[]"}, {"String[]", "string[]"}, {"Vector3[]", "Vector3[]"},
      {"Boolean[]", "Boolean[]"}, {"int", "int"}};
  for (const auto& [type, shortName] : cases) EXPECT_EQ(CSVHelper::GetTypeName(type), shortName) << type;
}

}  // namespace
}  // namespace ludra
