// The program that links one library whole, for the linker to find what it calls and does not
// link; it is never run.
int main() {
    return 0;
}
