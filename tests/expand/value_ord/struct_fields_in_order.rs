struct S<'a> { a: A, b: B }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::ValueOrd for S<'a> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match self.a.quarn_cmp(&other.a)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        match self.b.quarn_cmp(&other.b)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
