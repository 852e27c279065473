#include <iostream>

#include "run/run_sequence.h"

// Arguments are ignored: the program always works on the files of the working folder.
int main() {
  return tubnet::run_tubnet(std::cerr);
}
