#pragma once

/// Lets a test change a row of the loaded tables.
template <class Row>
Row& Edit(const Row* row) {
  return const_cast<Row&>(*row);
}
