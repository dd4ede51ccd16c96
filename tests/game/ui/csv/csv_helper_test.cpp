#include "game/ui/csv/csv_helper.h"

#include <gtest/gtest.h>

#include "tests/support/temporary_data_folder.h"

namespace ludra {
namespace {

struct Stop : CSVDataBase {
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
  EXPECT_EQ(text,
            "id,name,open,route,speed,\nKey,Name,,,,\n7,港口,False,|1.00&2.00&3.50|4.00&5.00&6.00,0,\n2,,False,|,1.25");

  CSVHelper::WriteString(folder.Path() / "stops.csv", text, "GB2312");
  EXPECT_EQ(CSVHelper::GetCSVContent(CSVHelper::GetTableData<Stop>(CSVHelper::ReadString(folder.Path() / "stops.csv"))),
            text);

  engine::WriteFile(folder.Path() / "short.csv", "1,12");
  EXPECT_EQ(CSVHelper::ReadString(folder.Path() / "short.csv"), "1,12");
}

TEST(CsvTables, DropOnlyTheFaultyLines) {
  auto stops = CSVHelper::GetTableData<Stop>("id,open,name\r\n\r\n5,TRUE,a,\r\n\r\n5,false,b,\n6,yes,c,\n8\n9,,d");
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_TRUE(stops[5].open);
  EXPECT_EQ(stops[9].name, "d");
}

}  // namespace
}  // namespace ludra
