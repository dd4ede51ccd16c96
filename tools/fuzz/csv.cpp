#include "game/ui/csv/csv_helper.h"
#include "tools/fuzz/seed.h"

namespace {

/// A record with a column of every kind that a table of text can hold.
struct Sample : ludra::CSVDataBase {
  int id = 0;
  float speed = 0;
  bool open = false;
  std::string name;
  engine::Vec3 place;
  std::vector<int> ids;
  std::vector<float> weights;
  std::vector<std::string> names;
  std::vector<engine::Vec3> path;

  std::vector<Column> Columns() override {
    return {{"id", &id},   {"speed", &speed},     {"open", &open},   {"name", &name}, {"place", &place},
            {"ids", &ids}, {"weights", &weights}, {"names", &names}, {"path", &path}};
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::PlantSeed(*argc, *argv, "sample.csv",
                  "id,speed,open,name,place,ids,weights,names,path\n"
                  "key,speed,open,name,place,ids,weights,names,path\n"
                  "1,1.5,True,Ann,|1&2&3,1|2,0.5|1,a|b,|1&2&3|4&5&6\r\n"
                  "2,,False,,,,,,\n");
  return 0;
}

// A table of text gives the records that parse, and those write out again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using ludra::CSVHelper;
  const auto table = CSVHelper::GetTableData<Sample>(fuzz::Bytes(data, size));
  if (!table.empty()) CSVHelper::GetCSVContent(table);
  return 0;
}
