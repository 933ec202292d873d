struct Q();
// ---- expands to ----
#[automatically_derived]
impl<> ::quarn::ValueOrd for Q<> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
