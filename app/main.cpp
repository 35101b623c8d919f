#include <iostream>

int main() {
    std::cout << "Kerfel " << KERFEL_VERSION << "\n";
    return 0;
}
