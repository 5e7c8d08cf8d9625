/*
 * Hands the command line to the application and returns its exit status.
 */
#include "app/Application.h"

int main(int argc, char** argv) {
    return tavren::runApplication(argc, argv);
}
