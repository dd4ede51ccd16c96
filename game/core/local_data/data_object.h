#pragma once

#include <string>
#include <string_view>

namespace Qel::Data {

/// A small record that `LocalIOManager` keeps as JSON in a file of its own.
class DataObject {
 public:
  enum class Relevant { AccountRelevant, DeviceRelevant };

  static constexpr bool AES_ENCRYPT = true;
  static constexpr bool NO_ENCRYPT = false;

  virtual ~DataObject() = default;

  virtual Relevant KindOfRelevant() const = 0;
  virtual std::string_view localFileName() const = 0;

  /// Without white space.
  virtual std::string ToJson() const = 0;
  /// Throws when the text is not such a record.
  virtual void FromJson(std::string_view text) = 0;
};

}  // namespace Qel::Data
