#include "pin_check.h"

// PinCheck takes no options: the arguments and the environment go unused.
int main(int, char*[], char*[]) {
    return PinCheckMain();
}
