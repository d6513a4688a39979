// The program the layer checks link each engine library into; it only has to link.
int main() {
    return 0;
}
