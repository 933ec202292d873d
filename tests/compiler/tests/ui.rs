//! What users see when a derive refuses their type: the compiler's messages, snapshot per case.

#[test]
fn compile_errors() {
    let cases = trybuild::TestCases::new();
    for derive in ["bridge", "choice", "enumerated", "sequence", "set", "value_ord"] {
        cases.compile_fail(format!("tests/ui/{derive}/*.rs"));
    }
}
