#[test]
fn compile_errors() {
    trybuild::TestCases::new().compile_fail("tests/ui/value_ord/*.rs");
}
