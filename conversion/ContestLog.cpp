#include "ContestLog.h"

#include <stdexcept>

namespace kestrane {

std::size_t TQsoTable::Index(int number) {
  if (number < 1 || number > kMaxQsos)
    throw std::out_of_range("QSO number out of range");
  return static_cast<std::size_t>(number - 1);
}

}  // namespace kestrane
