struct U<'a: 'b, 'b> { x: X<'a, 'b> }
// ---- expands to ----
#[automatically_derived]
impl<'a: 'b, 'b> ::quarn::ValueOrd for U<'a, 'b> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match self.x.quarn_cmp(&other.x)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
